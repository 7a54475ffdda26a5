"""Photographs shapes with Cycles. An image is a float array of sRGB rows, top first, with straight alpha."""

import math
import struct
import tempfile
import zlib
from dataclasses import dataclass
from pathlib import Path

import bpy
import numpy as np
from mathutils import Vector

import palette
from geometry import Shape


@dataclass
class Camera:
    position: tuple
    target: tuple
    field_of_view: float = 30  # vertical


def orbit(target, height, yaw=0, pitch=10, field_of_view=18):
    """A camera that sees `height` units around the target, from the +z side when `yaw` is 0."""
    yaw, pitch = math.radians(yaw), math.radians(pitch)
    direction = Vector((math.sin(yaw) * math.cos(pitch), math.sin(pitch), math.cos(yaw) * math.cos(pitch)))
    distance = height / 2 / math.tan(math.radians(field_of_view / 2))
    return Camera(Vector(target) + direction * distance, target, field_of_view)


def tinted(shape, color):
    """The shape in the colour of one side."""
    tint = (*palette.to_linear(color), 1)
    return Shape(
        face._replace(material="Solid", colors=tuple(tuple(np.multiply(c, tint)) for c in face.colors))
        if face.material == "Team"
        else face
        for face in shape.faces
    )


def _to_blender(vector):
    return Vector((vector[0], vector[2], vector[1]))


def _material(name, glossy):
    material = bpy.data.materials.new(name)
    material.use_nodes = True
    nodes, link = material.node_tree.nodes, material.node_tree.links.new
    surface = nodes["Principled BSDF"].inputs
    color = nodes.new("ShaderNodeVertexColor")
    link(color.outputs["Color"], surface["Emission"])
    link(color.outputs["Alpha"], surface["Alpha"])
    material.cycles.sample_as_light = False
    surface["Base Color"].default_value = (0, 0, 0, 1)
    surface["Specular"].default_value = 0
    if name == "Solid":
        link(color.outputs["Color"], surface["Base Color"])
        surface["Emission Strength"].default_value = 0.1  # keeps shadows colourful, and free of noise
        if glossy:
            surface["Specular"].default_value, surface["Roughness"].default_value = 0.25, 0.38
            bevel = nodes.new("ShaderNodeBevel")
            bevel.samples, bevel.inputs["Radius"].default_value = 4, 0.022
            link(bevel.outputs["Normal"], surface["Normal"])
    return material


def _link(name, data):
    item = bpy.data.objects.new(name, data)
    bpy.context.scene.collection.objects.link(item)
    return item


def _add_shape(shape, polished):
    materials = ["Solid", "Glow", "GlowFade"]
    vertices, faces = {}, {}
    for face in map(lambda face: face.flipped(), tinted(shape, palette.PLAYER).faces):
        loop = [vertices.setdefault(_to_blender(point).to_tuple(4), len(vertices)) for point in face.points]
        if len(set(loop)) == len(loop):
            faces.setdefault(frozenset(loop), (loop, face))
    mesh = bpy.data.meshes.new("Shape")
    mesh.from_pydata(list(vertices), [], [loop for loop, _ in faces.values()])
    mesh.color_attributes.new("Color", "FLOAT_COLOR", "CORNER").data.foreach_set(
        "color", [channel for _, face in faces.values() for color in face.colors for channel in color]
    )
    for name in materials:
        mesh.materials.append(_material(name, polished))
    mesh.polygons.foreach_set("material_index", [materials.index(face.material) for _, face in faces.values()])
    item = _link("Shape", mesh)
    if polished:
        bpy.data.collections.new("Polished").objects.link(item)
        mesh.polygons.foreach_set("use_smooth", [True] * len(faces))
        mesh.use_auto_smooth, mesh.auto_smooth_angle = True, math.radians(32)


def _add_sun(travel, color, strength):
    light = bpy.data.lights.new("Sun", "SUN")
    light.color, light.energy, light.angle = color, strength, math.radians(7)
    _link("Sun", light).rotation_euler = _to_blender(travel).to_track_quat("-Z", "Y").to_euler()


def _add_camera(camera):
    lens = bpy.data.cameras.new("Camera")
    lens.sensor_fit, lens.clip_end = "VERTICAL", 2000
    lens.angle_y = math.radians(camera.field_of_view)
    item = bpy.context.scene.camera = _link("Camera", lens)
    item.location = _to_blender(camera.position)
    item.rotation_euler = (_to_blender(camera.target) - item.location).to_track_quat("-Z", "Y").to_euler()


def _add_lights(camera):
    """A warm key light over the camera's left shoulder, a rim light from behind, and a cool sky."""
    ahead = Vector(camera.target) - Vector(camera.position)
    ahead = Vector((ahead.x, 0, ahead.z)).normalized()
    right, down = Vector((ahead.z, 0, -ahead.x)), Vector((0, -1, 0))
    _add_sun(ahead * 0.75 + right * 0.55 + down * 0.62, (1, 0.92, 0.78), 2.5)
    _add_sun(-ahead * 0.75 - right * 0.7 + down * 0.25, (1, 0.92, 0.8), 2.6)
    world = bpy.context.scene.world = bpy.data.worlds.new("Sky")
    world.color = (0.52, 0.51, 0.57)


def _add_contours(width):
    bpy.context.scene.render.use_freestyle = True
    lines = bpy.context.view_layer.freestyle_settings.linesets[0]
    lines.select_by_collection, lines.collection = True, bpy.data.collections["Polished"]
    lines.select_border = lines.select_crease = False
    lines.linestyle = bpy.data.linestyles.new("Ink")
    lines.linestyle.color, lines.linestyle.thickness = palette.to_linear(palette.INK), width
    lines.linestyle.caps = "ROUND"


def render(camera, size, faceted=Shape(), polished=Shape(), samples=32, contours=0):
    """`faceted` is shown flat and matt, as in the game, and `polished` smooth and glossy, like a toy.

    `contours` is the width in pixels of the ink lines where one polished thing passes in front of another.
    """
    bpy.ops.wm.read_factory_settings(use_empty=True)
    for shape, is_polished in ((faceted, False), (polished, True)):
        if shape.faces:
            _add_shape(shape, is_polished)
    _add_camera(camera)
    _add_lights(camera)
    if contours:
        _add_contours(contours)
    scene = bpy.context.scene
    scene.render.engine, scene.render.film_transparent = "CYCLES", True
    scene.render.resolution_x, scene.render.resolution_y = size
    scene.render.dither_intensity = 0
    scene.cycles.samples, scene.cycles.use_denoising, scene.cycles.filter_width = samples, False, 1.2
    scene.cycles.max_bounces, scene.cycles.diffuse_bounces, scene.cycles.glossy_bounces = 1, 0, 0
    scene.cycles.transparent_max_bounces = 16
    scene.view_settings.view_transform = "Standard"
    with tempfile.TemporaryDirectory() as folder:
        scene.render.filepath = str(Path(folder) / "render.png")
        bpy.ops.render.render(write_still=True)
        return load(scene.render.filepath)


def load(path):
    image = bpy.data.images.load(str(path))
    pixels = np.empty(len(image.pixels), np.float32)
    image.pixels.foreach_get(pixels)
    return pixels.reshape(image.size[1], image.size[0], 4)[::-1]


def save(path, image):
    """Writes a PNG, without alpha if the image is opaque."""
    pixels = np.round(np.clip(image, 0, 1) * 255).astype(np.uint8)
    opaque = pixels[..., 3].min() == 255
    height, width = pixels.shape[:2]
    rows = (pixels[..., :3] if opaque else pixels).reshape(height, -1)
    filtered = np.insert(np.diff(rows, axis=0, prepend=np.zeros_like(rows[:1])), 0, 2, axis=1)  # filter 2: "up"
    chunks = (
        b"IHDR" + struct.pack(">IIBBBBB", width, height, 8, 2 if opaque else 6, 0, 0, 0),
        b"IDAT" + zlib.compress(filtered.tobytes(), 9),
        b"IEND",
    )
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(
        b"\x89PNG\r\n\x1a\n"
        + b"".join(struct.pack(">I", len(chunk) - 4) + chunk + struct.pack(">I", zlib.crc32(chunk)) for chunk in chunks)
    )


def filled(color, alpha):
    """An image of one colour (or of an array of colours) with the given opacities."""
    return np.dstack([np.broadcast_to(color, (*alpha.shape, 3)), alpha])


def over(top, bottom):
    top_alpha, bottom_alpha = top[..., 3:], bottom[..., 3:] * (1 - top[..., 3:])
    alpha = top_alpha + bottom_alpha
    blend = (top[..., :3] * top_alpha + bottom[..., :3] * bottom_alpha) / np.maximum(alpha, 1e-6)
    return np.dstack([np.where(alpha > 0, blend, bottom[..., :3]), alpha])


def on_color(image, color):
    return over(image, filled(color, np.ones(image.shape[:2])))


def outlined(image, width):
    """The image on an ink line that follows its silhouette."""
    height, length = image.shape[:2]
    padded = np.pad(image[..., 3], width, "edge")
    ink = np.zeros((height, length))
    for y, x in np.ndindex(2 * width + 1, 2 * width + 1):
        coverage = min(width + 0.5 - math.hypot(x - width, y - width), 1)
        ink = np.maximum(ink, padded[y : y + height, x : x + length] * coverage)
    return over(image, filled(palette.INK, ink))


def resized(image, height):
    """An opaque image, shrunk by averaging to the given height."""
    for axis, size in ((0, height), (1, image.shape[1] * height // image.shape[0])):
        edges = np.linspace(0, image.shape[axis], size + 1).astype(int)
        counts = np.diff(edges).reshape([-1 if each == axis else 1 for each in range(3)])
        image = np.add.reduceat(image, edges[:-1], axis) / counts
    return image
