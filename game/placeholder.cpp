// The game library starts empty; its modules land beside this file.
namespace game { void placeholderLinkAnchor() {} }
