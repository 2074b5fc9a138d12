#pragma once
// Which edges of the visible screen an object keeps its distance to when the screen changes
// shape (a turned phone, a resized window). An object anchored to no edge keeps its place
// in the 320x480 content area, which never moves.

namespace engine {

// Horizontally Near is the left edge and Far the right; vertically Near is the top edge
// and Far the bottom.
enum class Edge : unsigned char { None, Near, Far };

struct Anchor {
    Edge horizontal = Edge::None;
    Edge vertical = Edge::None;
    bool operator==(const Anchor&) const = default;
};

namespace anchors {
inline constexpr Anchor top{Edge::None, Edge::Near};
inline constexpr Anchor bottom{Edge::None, Edge::Far};
inline constexpr Anchor left{Edge::Near, Edge::None};
inline constexpr Anchor right{Edge::Far, Edge::None};
inline constexpr Anchor topLeft{Edge::Near, Edge::Near};
inline constexpr Anchor topRight{Edge::Far, Edge::Near};
inline constexpr Anchor bottomLeft{Edge::Near, Edge::Far};
inline constexpr Anchor bottomRight{Edge::Far, Edge::Far};
}  // namespace anchors

}  // namespace engine
