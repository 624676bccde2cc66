#include "platform/canvas/Scaler.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/canvas/DumpValues.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"

namespace canvas {
namespace {

bool positive(float v) { return v > 0 && v < 1e30f; }   // also false for NaN

} // namespace

void Scaler::setReferenceResolution(engine::Vec2 reference) {
    if (!positive(reference.x) || !positive(reference.y)) {
        engine::Log::line("Scaler: reference resolution " + std::to_string(reference.x) + " x " +
                          std::to_string(reference.y) + " refused");
        return;
    }
    reference_ = reference;
    mode_ = Mode::ScaleWithScreen;
}

void Scaler::setConstantScale(float factor) {
    if (!positive(factor)) {
        engine::Log::line("Scaler: scale factor " + std::to_string(factor) + " refused");
        return;
    }
    constant_ = factor;
    mode_ = Mode::ConstantScale;
}

float Scaler::scaleFactor() const {
    if (mode_ == Mode::ConstantScale) return constant_;
    return std::min(engine().viewport().width() / reference_.x, engine().viewport().height() / reference_.y);
}

void Scaler::dumpFields(nlohmann::json& fields) const {
    Component::dumpFields(fields);
    fields["referenceResolution"] = dumpVec(reference_);
    fields["scaleFactor"] = dumpNumber(scaleFactor());
}

} // namespace canvas
