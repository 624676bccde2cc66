#pragma once
#include <vector>

#include "platform/core/DrawList.h"
#include "platform/core/TextMetrics.h"
#include "platform/engine/DrawSource.h"

namespace engine {

// What the frame draws: its draw sources in layer order, the draw list they fill at the
// frame's draw step, and how wide texts are.
class Drawing {
public:
    Drawing() = default;
    Drawing(const Drawing&) = delete;
    Drawing& operator=(const Drawing&) = delete;

    void addSource(DrawSource& source);
    void removeSource(DrawSource& source);
    // After a source's layer changed.
    void resortSources();

    render::DrawList& list() { return list_; }
    // Rebuilds the draw list now (the frame does this at its draw step).
    void buildList();
    // Off where nothing reads the frame's draw list (a headless run without a window): the
    // draw step then only lays out, so everything the game reads is the same, and a reader
    // that wants a picture builds the list itself.
    void setListWanted(bool wanted) { listWanted_ = wanted; }

    // How wide texts are drawn: the characters' estimate until the app hands in its fonts'
    // metrics (which must outlive the engine's use of them; nullptr goes back to the estimate).
    const render::TextMetrics& textMetrics() const { return *textMetrics_; }
    void setTextMetrics(const render::TextMetrics* metrics) { textMetrics_ = metrics ? metrics : &estimatedText_; }

private:
    friend class Engine;
    // The frame's draw step.
    void drawFrame();

    std::vector<DrawSource*> sources_;
    render::DrawList list_;
    bool listWanted_ = true;
    render::TextMetrics estimatedText_;
    const render::TextMetrics* textMetrics_ = &estimatedText_;
};

} // namespace engine
