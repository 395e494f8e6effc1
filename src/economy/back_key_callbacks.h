#pragma once
// The back key's next operation on the screens where the shop's and the free-stuff panel's dialogs
// open. The garage's controller (and mode select's, which shares these dialogs) keeps it in its own
// closeDialogCallback; a dialog that opens names its close operation here and every way of closing
// it clears it (or hands it back to the panel still open beneath).

#include <string>

namespace cc {

void setShopScreensBackKey(const std::string& handler);  // empty: the screen's own back action
// A dialog of these screens has named its close operation (and so still needs the blocker).
bool shopScreensDialogOpen();

}  // namespace cc
