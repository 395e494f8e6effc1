// Anchors the game library so it exists before its first subsystem does.
namespace cc { int gameLibraryAnchor = 0; }
