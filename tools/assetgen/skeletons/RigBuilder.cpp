/*
 * Fills one Rig from a recipe's calls: parts go to the end of their lists, and keys go into the
 * animation named in the call, which is made on first use. Names are stored without a check, so
 * the order of calls matters later: a parent bone must come before its children, and slots must
 * come from back to front.
 */
#include "tools/assetgen/skeletons/RigBuilder.h"

#include <utility>

namespace assetgen {

void RigBuilder::bone(const std::string& name, const std::string& parent, double x, double y, double rotation)
{
    rig_.bones.push_back({name, parent, x, y, rotation, 0});
}

void RigBuilder::region(const std::string& name, double width, double height, PartDrawer draw)
{
    rig_.regions.push_back({name, width, height, std::move(draw)});
}

void RigBuilder::slot(const std::string& name, const std::string& bone, const std::string& setupAttachment)
{
    rig_.slots.push_back({name, bone, setupAttachment});
}

void RigBuilder::attach(const std::string& slot, const std::string& region, double x, double y, double rotation,
                        double scaleX)
{
    rig_.attachments.push_back({slot, region, x, y, rotation, scaleX});
}

void RigBuilder::rotate(const std::string& animation, const std::string& bone, std::initializer_list<RotateKey> keys)
{
    rig_.animations[animation].bones[bone].rotate = keys;
}

void RigBuilder::translate(const std::string& animation, const std::string& bone, std::initializer_list<VectorKey> keys)
{
    rig_.animations[animation].bones[bone].translate = keys;
}

void RigBuilder::scale(const std::string& animation, const std::string& bone, std::initializer_list<VectorKey> keys)
{
    rig_.animations[animation].bones[bone].scale = keys;
}

void RigBuilder::show(const std::string& animation, const std::string& slot, std::initializer_list<AttachmentKey> keys)
{
    rig_.animations[animation].slots[slot] = keys;
}

void RigBuilder::copyAnimation(const std::string& from, const std::string& to)
{
    const auto found = rig_.animations.find(from);
    // An unknown source leaves an empty animation under the new name. A known one is copied whole
    // over whatever the target held, so later key calls on the copy leave the source as it was.
    rig_.animations[to] = found != rig_.animations.end() ? found->second : RigAnimation{};
}

} // namespace assetgen
