#pragma once
#include <string>

#include "platform/engine/Ref.h"
#include "shell/SlidePanel.h"

namespace canvas {
class Image;
class Text;
}

// A panel placed in a scene with a toggle button whose caption reads "<" while the panel is
// closed and ">" while it is open.
class PopOutController : public SlidePanel {
public:
    engine::Ref<canvas::Text> Btn_text;
    std::string _openStr = ">";
    std::string _closeStr = "<";
    engine::Ref<canvas::Image> _image;   // authored; nothing reads it

    // The information is ignored.
    void OpenPanel(const std::string& info);
    void OpenPanel();

protected:
    void onStart() override;
    void openWithoutInfo() override { OpenPanel(); }
    bool animatesOnlyOnChange() const override { return false; }
    void onOpened() override { setCaption(_openStr); }
    void onClosed() override { setCaption(_closeStr); }

private:
    void setCaption(const std::string& caption);
};
