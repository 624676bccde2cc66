#pragma once
#include <cstdint>

#include "platform/core/Vec.h"
#include "platform/engine/Component.h"

namespace canvas {

// Sets how many design units a canvas unit covers, for the Canvas on the same object.
// ConstantScale uses a fixed factor. ScaleWithScreen fits the reference resolution whole into
// the design space, as a letterbox would: the factor is the smaller of the two axis ratios, and
// the canvas then spans more than the reference along the other axis.
class Scaler : public engine::Component {
public:
    // The canvas reads its scaler every frame: it finds it by this mark.
    static constexpr uint8_t kToolkitMark = 3;
    Scaler() { setToolkitMark(kToolkitMark); }

    enum class Mode { ConstantScale, ScaleWithScreen };

    Mode mode() const { return mode_; }
    engine::Vec2 referenceResolution() const { return reference_; }
    // Also switches to ScaleWithScreen. A size that is not positive is refused with a log line.
    void setReferenceResolution(engine::Vec2 reference);
    // Also switches to ConstantScale. A factor that is not positive is refused with a log line.
    void setConstantScale(float factor);

    float scaleFactor() const;
    void dumpFields(nlohmann::json& fields) const override;

private:
    Mode mode_ = Mode::ConstantScale;
    float constant_ = 1;
    engine::Vec2 reference_{720, 1280};
};

} // namespace canvas
