#pragma once
// The game's outside addresses: social pages, store pages, the support e-mail. One table, read at
// start-up; a deployment fills in its own.

namespace cc {

void applyLinkAddresses();

}  // namespace cc
