"""The skeleton that all characters share, and the poses and clips that move it."""

from dataclasses import dataclass, field

from mathutils import Matrix, Vector

from geometry import Shape, join, rotation

# Parents come before their children.
PARENTS = {
    "Root": None,
    "Body": "Root",
    "Head": "Body",
    "Cape": "Body",
    "ArmL": "Body",
    "ArmR": "Body",
    "HandL": "ArmL",
    "HandR": "ArmR",
    "LegL": "Root",
    "LegR": "Root",
}


class Pose:
    """Offsets from rest, which add up. `Head=(x, y, z)` turns a bone, `Head_move` shifts it, `Head_grow` swells it."""

    def __init__(self, **channels):
        self.channels = {name: Vector(value) for name, value in channels.items()}

    def __getitem__(self, name):
        return self.channels.get(name, Vector())

    def __add__(self, other):
        return Pose(**{name: self[name] + other[name] for name in {*self.channels, *other.channels}})

    def __mul__(self, factor):
        return Pose(**{name: value * factor for name, value in self.channels.items()})


@dataclass
class Clip:
    seconds: float
    pose_at: callable  # of the phase, 0..1


@dataclass
class Character:
    """A shape whose faces are bound to bones. It is modelled at the size of a unit and enlarged by `size`."""

    shape: Shape
    joints: dict
    clips: dict
    size: float = 1
    portrait: Pose = field(default_factory=Pose)

    def joint(self, bone):
        return Vector(self.joints[bone]) * self.size if bone else Vector()

    def local_transform(self, bone, pose):
        """Translation, rotation and scale of a bone within its parent."""
        offset = self.joint(bone) - self.joint(PARENTS[bone]) + pose[bone + "_move"] * self.size
        return offset, rotation(*pose[bone]), Vector((1, 1, 1)) + pose[bone + "_grow"]

    def posed(self, clip="Idle", phase=0, extra=Pose()):
        pose = self.clips[clip].pose_at(phase) + extra
        world = {None: Matrix.Identity(4)}
        for bone, parent in PARENTS.items():
            world[bone] = world[parent] @ Matrix.LocRotScale(*self.local_transform(bone, pose))
        shape = self.shape.scale(self.size)
        return join(
            shape.keep(lambda face: face.bone == bone).move(*-self.joint(bone)).transform(world[bone])
            for bone in PARENTS
        )
