#pragma once
// Hardware keys. Escape on the desktop and the Android back key are both "back".

#include <functional>
#include <string>

namespace engine {

enum class KeyPhase { Down, Up };

struct KeyEvent {
    std::string keyName;  // "back", "a", "space", ...
    KeyPhase phase = KeyPhase::Down;
};

// Returns true when the key was handled (then the platform applies no default action).
using KeyHandler = std::function<bool(const KeyEvent&)>;

}  // namespace engine
