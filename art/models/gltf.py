"""Writes shapes and characters as binary glTF. The format is right-handed, so x is mirrored on the way out."""

import json
import struct

import numpy as np

from rig import PARENTS, Pose

_FRAMES_PER_SECOND = 30
_COMPONENTS = {"uint8": 5121, "uint16": 5123, "float32": 5126}
_TYPES = {1: "SCALAR", 3: "VEC3", 4: "VEC4", 16: "MAT4"}
_VERTICES, _INDICES = 34962, 34963


def _mirrored(vector):
    return (-vector[0], vector[1], vector[2])


class _Document:
    def __init__(self, name):
        self.binary = bytearray()
        self.json = {
            "asset": {"version": "2.0", "generator": "Emberhollow"},
            "scene": 0,
            "scenes": [{"nodes": [0]}],
            "nodes": [{"name": name, "mesh": 0}],
        }

    def add(self, section, entry):
        entries = self.json.setdefault(section, [])
        entries.append(entry)
        return len(entries) - 1

    def accessor(self, rows, dtype="float32", target=None, bounded=False):
        data = np.array(rows, dtype).reshape(len(rows), -1)
        view = {"buffer": 0, "byteOffset": len(self.binary), "byteLength": data.nbytes}
        self.binary += data.tobytes() + bytes(-data.nbytes % 4)
        entry = {
            "bufferView": self.add("bufferViews", view | ({"target": target} if target else {})),
            "componentType": _COMPONENTS[dtype],
            "count": len(data),
            "type": _TYPES[data.shape[1]],
        }
        if bounded:
            entry |= {"min": data.min(axis=0).tolist(), "max": data.max(axis=0).tolist()}
        return self.add("accessors", entry)

    def material(self, name):
        entry = {"name": name, "pbrMetallicRoughness": {"metallicFactor": 0}}
        return self.add("materials", entry | ({"alphaMode": "BLEND"} if name == "GlowFade" else {}))

    def primitive(self, faces, skinned):
        positions, normals, colors, joints, indices = [], [], [], [], []
        for face in faces:
            indices += [len(positions) + corner for triangle in face.triangles() for corner in reversed(triangle)]
            positions += map(_mirrored, face.points)
            normals += [_mirrored(face.normal)] * len(face.points)
            colors += face.colors
            joints += [(list(PARENTS).index(face.bone), 0, 0, 0)] * len(face.points)
        attributes = {
            "POSITION": self.accessor(positions, target=_VERTICES, bounded=True),
            "NORMAL": self.accessor(normals, target=_VERTICES),
            "COLOR_0": self.accessor(colors, target=_VERTICES),
        }
        if skinned:
            attributes["JOINTS_0"] = self.accessor(joints, "uint8", _VERTICES)
            attributes["WEIGHTS_0"] = self.accessor([(1, 0, 0, 0)] * len(joints), target=_VERTICES)
        return {
            "attributes": attributes,
            "indices": self.accessor(indices, "uint16", _INDICES),
            "material": self.material(faces[0].material),
        }

    def mesh(self, shape, skinned=False):
        groups = (
            [face for face in shape.faces if face.material == material]
            for material in ("Solid", "Team", "Glow", "GlowFade")
        )
        self.add("meshes", {"primitives": [self.primitive(faces, skinned) for faces in groups if faces]})

    def skeleton(self, character):
        """Returns the node of each bone."""
        nodes, inverse_binds = {}, []
        for bone, parent in PARENTS.items():
            offset = character.local_transform(bone, Pose())[0]
            nodes[bone] = self.add("nodes", {"name": bone, "translation": _mirrored(offset)})
            if parent:
                self.json["nodes"][nodes[parent]].setdefault("children", []).append(nodes[bone])
            inverse_binds.append([1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, *_mirrored(-character.joint(bone)), 1])
        self.json["scenes"][0]["nodes"].append(nodes["Root"])
        self.json["nodes"][0]["skin"] = self.add(
            "skins", {"joints": list(nodes.values()), "inverseBindMatrices": self.accessor(inverse_binds)}
        )
        return nodes

    def animation(self, name, character, nodes):
        clip = character.clips[name]
        phases = np.linspace(0, 1, round(clip.seconds * _FRAMES_PER_SECOND) + 1)
        poses = [clip.pose_at(float(phase)) for phase in phases]
        times = self.accessor(phases * clip.seconds, bounded=True)
        samplers, channels = [], []
        for bone, node in nodes.items():
            offsets, turns, scales = zip(*(character.local_transform(bone, pose) for pose in poses))
            for previous, turn in zip(turns, turns[1:]):
                if previous.dot(turn) < 0:
                    turn.negate()
            tracks = {
                "translation": list(map(_mirrored, offsets)),
                "scale": list(map(tuple, scales)),
                "rotation": [(q.x, -q.y, -q.z, q.w) for q in turns],
            }
            for path, values in tracks.items():
                if path == "rotation" or any(
                    pose[bone + ("_grow" if path == "scale" else "_move")].length for pose in poses
                ):
                    channels.append({"sampler": len(samplers), "target": {"node": node, "path": path}})
                    samplers.append({"input": times, "output": self.accessor(values)})
        self.add("animations", {"name": name, "samplers": samplers, "channels": channels})

    def save(self, path):
        self.add("buffers", {"byteLength": len(self.binary)})
        text = json.dumps(self.json, separators=(",", ":")).encode()
        text += b" " * (-len(text) % 4)
        chunks = b"".join(
            struct.pack("<I4s", len(data), kind) + data for kind, data in ((b"JSON", text), (b"BIN\0", self.binary))
        )
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks)


def write_shape(path, shape):
    document = _Document(path.stem)
    document.mesh(shape)
    document.save(path)


def write_character(path, character):
    document = _Document(path.stem)
    document.mesh(character.shape.scale(character.size), skinned=True)
    nodes = document.skeleton(character)
    for name in character.clips:
        document.animation(name, character, nodes)
    document.save(path)
