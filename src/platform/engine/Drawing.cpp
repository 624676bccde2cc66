#include "platform/engine/Drawing.h"

#include <algorithm>

namespace engine {

void Drawing::addSource(DrawSource& source) {
    if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end()) sources_.push_back(&source);
    resortSources();
}

void Drawing::removeSource(DrawSource& source) { std::erase(sources_, &source); }

void Drawing::resortSources() {
    std::stable_sort(sources_.begin(), sources_.end(),
                     [](const DrawSource* a, const DrawSource* b) { return a->drawLayer() < b->drawLayer(); });
}

void Drawing::buildList() {
    list_.clear();
    for (DrawSource* s : sources_) s->appendDraw(list_);
}

void Drawing::drawFrame() {
    if (listWanted_) {
        buildList();
        return;
    }
    for (DrawSource* s : sources_) s->layOut();
}

} // namespace engine
