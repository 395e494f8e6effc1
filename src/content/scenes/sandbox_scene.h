#pragma once
// "sandbox": the developers' scene that exercises the engine and content toolkits.

namespace cc {

class World;
void registerSandboxScene(World& world);

}  // namespace cc
