#pragma once
#include <string>

namespace app {

// Which SDL renderer the window draws with. Without a GPU, Mesa's OpenGL is a software
// rasteriser that costs several times what SDL's own software renderer does for the same
// frame (and loads some 60 MB of LLVM), so there the window draws in software and presents
// through the window system's shared memory. With a GPU the accelerated renderer stays.
class RendererChoice {
public:
    enum class Kind { accelerated, software };

    // Reads the machine and the environment: SDL_RENDER_DRIVER, set by a user, is left to SDL;
    // LIBGL_ALWAYS_SOFTWARE or no GPU render node (/dev/dri/renderD*) means software.
    static RendererChoice forThisMachine();

    // Sets the SDL hints for the choice; call before the window and renderer are made.
    void apply() const;

    Kind kind() const { return kind_; }
    const std::string& reason() const { return reason_; }

private:
    RendererChoice(Kind kind, std::string reason) : kind_(kind), reason_(std::move(reason)) {}

    Kind kind_;
    std::string reason_;
};

} // namespace app
