#pragma once
// Interface handlers and tween completions reach components by method name ("closeShowroomPressed").

#include <functional>
#include <string>
#include <variant>

namespace cc {

class GameObject;

// The optional argument a handler receives: nothing, a number, a flag, a text or an object
// (a button passes itself as the sender).
using HandlerArg = std::variant<std::monostate, int, float, bool, std::string, GameObject*>;
using HandlerFn = std::function<void(const HandlerArg&)>;

template <class T>
const T* argAs(const HandlerArg& a) {
    return std::get_if<T>(&a);
}

}  // namespace cc
