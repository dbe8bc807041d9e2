#!/usr/bin/env python3
"""Writes bench_rig.json: a 4.2 skeleton of 61 bones (a spine and eight limbs), each limb bone
carrying a weighted mesh and the spine carrying regions, with one 2 s animation that keys every
bone's rotation (Bézier), translation and scale. Uses rig42.atlas. Run from this folder."""
import json

bones = [{"name": "root"}]
slots = []
attachments = {}
for i in range(12):
    bones.append({"name": f"spine{i}", "parent": "root" if i == 0 else f"spine{i-1}", "x": 0 if i == 0 else 12,
                  "rotation": 90 if i == 0 else 0, "length": 12})
    slots.append({"name": f"spineSlot{i}", "bone": f"spine{i}", "attachment": "body"})
    attachments[f"spineSlot{i}"] = {"body": {"width": 20, "height": 32, "rotation": -90}}
for limb in range(8):
    parent = f"spine{2 + limb}"
    for j in range(6):
        name = f"limb{limb}_{j}"
        bones.append({"name": name, "parent": parent if j == 0 else f"limb{limb}_{j-1}", "x": 10,
                      "rotation": (45 if limb % 2 else -45) if j == 0 else 5, "length": 10,
                      **({"inherit": "noScale"} if j == 3 else {})})
        index = len(bones) - 1
        parent_index = index - 1 if j > 0 else next(k for k, b in enumerate(bones) if b["name"] == parent)
        # Eight vertices along the bone, each shared by this bone and its parent.
        uvs, vertices = [], []
        for k in range(4):
            for side in (-1, 1):
                u = k / 3
                uvs += [u, (side + 1) / 2]
                w = 0.25 + 0.5 * u
                vertices += [2, parent_index, 10 + 10 * u, 3 * side, 1 - w, index, 10 * u, 3 * side, w]
        triangles = []
        for k in range(3):
            a = 2 * k
            triangles += [a, a + 1, a + 2, a + 1, a + 3, a + 2]
        slots.append({"name": f"{name}Slot", "bone": name, "attachment": "arm"})
        attachments[f"{name}Slot"] = {"arm": {"type": "mesh", "uvs": uvs, "triangles": triangles,
                                              "vertices": vertices, "hull": 8}}

timelines = {}
for n, bone in enumerate(bones[1:], start=1):
    timelines[bone["name"]] = {
        "rotate": [{"value": 0, "curve": [0.3, 0, 0.7, 20]}, {"time": 1, "value": 20, "curve": [1.3, 20, 1.7, 0]},
                   {"time": 2, "value": 0}],
        "translate": [{"x": 0, "y": 0}, {"time": 1, "x": n % 3, "y": n % 2}, {"time": 2, "x": 0, "y": 0}],
        "scale": [{"x": 1, "y": 1}, {"time": 1, "x": 1.1, "y": 0.9}, {"time": 2, "x": 1, "y": 1}],
    }

rig = {"skeleton": {"spine": "4.2.22", "hash": "bench"}, "bones": bones, "slots": slots,
       "skins": [{"name": "default", "attachments": attachments}],
       "animations": {"wiggle": {"bones": timelines}}}
with open("bench_rig.json", "w") as out:
    json.dump(rig, out, indent=None, separators=(",", ":"))
print(len(bones), "bones,", len(slots), "slots")
