#!/usr/bin/env python3
"""Writes two 4.2 benchmark skeletons over rig42.atlas. Run from this folder.
bench_ik_rig.json: 76 bones: a spine of 12 and nine arms (upper, lower, hand, three fingers) whose
upper and lower bones are bent by a two-bone IK chain toward a target that the animation moves.
bench_deform_rig.json: 25 bones in a chain, each with a mesh (weighted on odd bones) whose vertices
the animation deforms, besides keying every bone's rotation."""
import json

CURVE = [0.3, 0, 0.7, 20]


def write(name, rig):
    with open(name, "w") as out:
        json.dump(rig, out, indent=None, separators=(",", ":"))
    print(name, len(rig["bones"]), "bones")


def ik_rig():
    bones = [{"name": "root"}]
    for i in range(12):
        bones.append({"name": f"spine{i}", "parent": "root" if i == 0 else f"spine{i-1}", "x": 0 if i == 0 else 12,
                      "rotation": 90 if i == 0 else 0, "length": 12})
    ik, timelines = [], {}
    for arm in range(9):
        parent = f"spine{2 + arm}"
        side = 1 if arm % 2 else -1
        chain = [("upper", 20, 45 * side), ("lower", 20, -30 * side), ("hand", 20, 0)]
        chain += [(f"finger{k}", 6, 10) for k in range(3)]
        previous = parent
        for part, length, rotation in chain:
            name = f"arm{arm}_{part}"
            bones.append({"name": name, "parent": previous, "x": 12 if previous == parent else 20,
                          "rotation": rotation, "length": length})
            previous = name
        target = f"arm{arm}_target"
        bones.append({"name": target, "parent": "root", "x": 30 * side, "y": 20 + 12 * arm})
        ik.append({"name": f"arm{arm}", "order": arm, "bones": [f"arm{arm}_upper", f"arm{arm}_lower"],
                   "target": target, "bendPositive": arm % 3 != 0, "softness": 2 if arm % 4 == 0 else 0})
        timelines[target] = {"translate": [{"x": 0, "y": 0, "curve": [0.3, 0, 0.7, 8, 0.3, 0, 0.7, -6]},
                                           {"time": 1, "x": 8, "y": -6}, {"time": 2, "x": 0, "y": 0}]}
    for i in range(12):
        timelines[f"spine{i}"] = {"rotate": [{"value": 0, "curve": CURVE}, {"time": 1, "value": 4},
                                             {"time": 2, "value": 0}]}
    slots = [{"name": f"slot{i}", "bone": f"spine{i}", "attachment": "body"} for i in range(12)]
    attachments = {f"slot{i}": {"body": {"width": 20, "height": 32, "rotation": -90}} for i in range(12)}
    return {"skeleton": {"spine": "4.2.22", "hash": "benchik"}, "bones": bones, "slots": slots, "ik": ik,
            "skins": [{"name": "default", "attachments": attachments}],
            "animations": {"reach": {"bones": timelines}}}


def deform_rig():
    bones = [{"name": "root"}]
    slots, attachments, deform, timelines = [], {}, {}, {}
    for i in range(24):
        name = f"link{i}"
        bones.append({"name": name, "parent": "root" if i == 0 else f"link{i-1}", "x": 0 if i == 0 else 10,
                      "rotation": 3, "length": 10})
        index = len(bones) - 1
        uvs, vertices = [], []
        for k in range(8):
            for s in (-1, 1):
                u = k / 7
                uvs += [u, (s + 1) / 2]
                if i % 2:
                    w = 0.25 + 0.5 * u
                    vertices += [2, index - 1, 10 + 10 * u, 4 * s, 1 - w, index, 10 * u, 4 * s, w]
                else:
                    vertices += [10 * u, 4 * s]
        triangles = []
        for k in range(7):
            a = 2 * k
            triangles += [a, a + 1, a + 2, a + 1, a + 3, a + 2]
        slot = f"slot{i}"
        slots.append({"name": slot, "bone": name, "attachment": "arm"})
        attachments[slot] = {"arm": {"type": "mesh", "uvs": uvs, "triangles": triangles, "vertices": vertices}}
        length = len(uvs) if i % 2 == 0 else len(uvs) * 2
        bulge = [(1.5 if n % 2 else 0.5) * (1 if (n // 2) % 2 else -1) for n in range(length)]
        deform[slot] = {"arm": {"deform": [{"curve": [0.3, 0, 0.7, 1]}, {"time": 1, "vertices": bulge},
                                           {"time": 2}]}}
        timelines[name] = {"rotate": [{"value": 0, "curve": CURVE}, {"time": 1, "value": 6}, {"time": 2, "value": 0}]}
    return {"skeleton": {"spine": "4.2.22", "hash": "benchdeform"}, "bones": bones, "slots": slots,
            "skins": [{"name": "default", "attachments": attachments}],
            "animations": {"breathe": {"bones": timelines, "attachments": {"default": deform}}}}


write("bench_ik_rig.json", ik_rig())
write("bench_deform_rig.json", deform_rig())
