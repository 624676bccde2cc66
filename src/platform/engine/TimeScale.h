#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The one owner of the game's time scale. Game time runs at the base scale unless
// something holds it still: an ad on screen, the pause panel, the end of a loading. Each
// holder takes and releases its own hold by name, so one holder letting go never restarts
// a game another still holds. Holds are not counted: a second take by the same holder
// changes nothing, and one release ends it.
class TimeScale {
public:
    // 0 while any hold is taken, otherwise the base scale.
    float value() const { return holders_.empty() ? base_ : 0.0f; }

    // The scale while nothing holds time (1; tools and tests may speed it up or stop it).
    float base() const { return base_; }
    void setBase(float scale);

    void hold(std::string_view holder);
    // Releases only `holder`'s hold; one it does not have is left alone.
    void release(std::string_view holder);
    bool isHeld(std::string_view holder) const;
    bool isHeld() const { return !holders_.empty(); }
    // In the order they were taken.
    const std::vector<std::string>& holders() const { return holders_; }

private:
    float base_ = 1;
    std::vector<std::string> holders_;
};

} // namespace engine
