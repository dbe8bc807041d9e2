// RigBuilder: small helpers that make the skeleton recipes read as a list of parts and moves.
#pragma once

#include "tools/assetgen/skeletons/Rig.h"

#include <initializer_list>
#include <string>

namespace assetgen {

class RigBuilder {
public:
    explicit RigBuilder(double pixelsPerUnit) { rig_.pixelsPerUnit = pixelsPerUnit; }

    void bone(const std::string& name, const std::string& parent, double x, double y, double rotation = 0);
    void region(const std::string& name, double width, double height, PartDrawer draw);
    void slot(const std::string& name, const std::string& bone, const std::string& setupAttachment);
    void attach(const std::string& slot, const std::string& region, double x, double y, double rotation = 0,
                double scaleX = 1);

    // Animation keys; each call sets (replaces) one timeline of the named animation.
    void rotate(const std::string& animation, const std::string& bone, std::initializer_list<RotateKey> keys);
    void translate(const std::string& animation, const std::string& bone, std::initializer_list<VectorKey> keys);
    void scale(const std::string& animation, const std::string& bone, std::initializer_list<VectorKey> keys);
    void show(const std::string& animation, const std::string& slot, std::initializer_list<AttachmentKey> keys);
    // Copies every timeline of `from` into `to` (to build variants such as a blinking one).
    void copyAnimation(const std::string& from, const std::string& to);

    [[nodiscard]] const Rig& rig() const { return rig_; }

private:
    Rig rig_;
};

} // namespace assetgen
