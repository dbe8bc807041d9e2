// ImageChange: an action of no duration that gives a sprite a new picture at a precise moment of a
// sequence. The sprite keeps the picture afterwards. On a node that is not a sprite, or with a picture
// that cannot be loaded (logged by the engine), nothing changes.
#pragma once

#include "engine/actions/ActionInterval.h"

#include <string>

class ImageChange : public engine::ActionInterval {
public:
    // Autoreleased; duration 0.
    static ImageChange* create(const std::string& fileName);
    [[nodiscard]] ImageChange* clone() const override;

    [[nodiscard]] virtual std::string getFileName() const { return fileName_; }

    void startWithTarget(engine::Node* target) override;

private:
    explicit ImageChange(std::string fileName);

    std::string fileName_;
};
