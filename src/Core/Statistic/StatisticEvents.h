/*
 * Defines the concrete records that the pool clones and the statistic controllers fill. Each
 * record passes itself to the StatisticEvent template, inherits the common fields through it, and
 * carries a Kind whose class name is its key in the pool. The BOOST_DESCRIBE_STRUCT after a struct
 * lists its direct base and its own members, which lets generic code reach them by name at compile
 * time. A new field therefore needs two edits, the declaration and the list, or such code does not
 * see it.
 */
#pragma once

#include "Core/Statistic/ActionEvent.h"
#include "Core/Statistic/BaseStatisticEvent.h"

namespace Ember {

/// Something that the player or the game did.
struct StatisticEventActions final : StatisticEvent<StatisticEventActions, ActionCommonFields> {
    // Static and constexpr, so the pool's Register can read the class name from the type itself.
    // Two records must not share a class name, since a lookup by that name could not tell them
    // apart.
    static constexpr StatisticEventKind Kind{"StatisticEventActions", "actions"};

    std::string name1;
    std::string name2;
    std::string name3;
    std::string action;
    // The identifiers start at a shared constant, so an action that sets none of them holds the
    // same value in all three.
    std::string uuid1 = EmptyIdentifier;
    std::string uuid2 = EmptyIdentifier;
    std::string uuid3 = EmptyIdentifier;
};
// Names ActionCommonFields as the base, matching the second template argument above. Records that
// pass no second argument name FirstCommonFields here.
BOOST_DESCRIBE_STRUCT(StatisticEventActions, (ActionCommonFields), (name1, name2, name3, action, uuid1, uuid2, uuid3))

/// The start of a session.
struct StatisticEventEnter final : StatisticEvent<StatisticEventEnter> {
    static constexpr StatisticEventKind Kind{"StatisticEventEnter", "enter"};

    int enter_number = 0;
    std::int64_t loading_duration = 0;
};
BOOST_DESCRIBE_STRUCT(StatisticEventEnter, (FirstCommonFields), (enter_number, loading_duration))

/// An error that reached the log.
struct StatisticEventError final : StatisticEvent<StatisticEventError> {
    static constexpr StatisticEventKind Kind{"StatisticEventError", "error"};

    // StatisticErrorsController puts the result of PrepareStackTrace here, at most 500 characters,
    // so this text can differ from the one it compares for repeats.
    std::string error_stack;
    std::string os_version;
    std::string error_condition;
    std::string str1;
    std::string str2;
    std::string str3;
};
// Code that walks a description meets the members in the order of this list, so reordering it
// reorders what that code produces.
BOOST_DESCRIBE_STRUCT(StatisticEventError, (FirstCommonFields),
                      (error_stack, os_version, error_condition, str1, str2, str3))

/// A loading milestone.
struct StatisticEventLoading final : StatisticEvent<StatisticEventLoading> {
    static constexpr StatisticEventKind Kind{"StatisticEventLoading", "loading"};

    std::string mode;
};
BOOST_DESCRIBE_STRUCT(StatisticEventLoading, (FirstCommonFields), (mode))

/// The heartbeat of a running game.
struct StatisticEventOnline final : StatisticEvent<StatisticEventOnline> {
    static constexpr StatisticEventKind Kind{"StatisticEventOnline", "online"};

    int is_internet = 0;
};
BOOST_DESCRIBE_STRUCT(StatisticEventOnline, (FirstCommonFields), (is_internet))

/// The first run.
struct StatisticEventInstall final : StatisticEvent<StatisticEventInstall> {
    static constexpr StatisticEventKind Kind{"StatisticEventInstall", "install"};
};
// The empty list is still needed, because asking for the members of a type without a description
// does not compile. This record adds nothing to the common fields.
BOOST_DESCRIBE_STRUCT(StatisticEventInstall, (FirstCommonFields), ())

/// The tail of the device record, apart because one struct can describe only 52 members. Flags are 1 or 0.
struct DeviceSupportFields : FirstCommonFields {
    // These 25 members and the 33 that StatisticEventCapabilities declares make 58, too many for
    // one description.
    int supports_2d_array_textures = 0;
    int supports_32bits_index_buffer = 0;
    int supports_3d_render_textures = 0;
    int supports_3d_textures = 0;
    int supports_async_compute = 0;
    int supports_async_gpu_readback = 0;
    int supports_audio = 0;
    int supports_compute_shaders = 0;
    int supports_cubemap_array_textures = 0;
    int supports_graphics_fence = 0;
    int supports_hardware_quad_topology = 0;
    int supports_instancing = 0;
    int supports_location_service = 0;
    int supports_mip_streaming = 0;
    int supports_motion_vectors = 0;
    int supports_multisample_auto_resolve = 0;
    int supports_multisampled_textures = 0;
    int supports_raw_shadow_depth_sampling = 0;
    int supports_separated_render_targets_blend = 0;
    int supports_set_constant_buffer = 0;
    int supports_shadows = 0;
    int supports_sparse_textures = 0;
    int supports_texture_wrap_mirror_once = 0;
    int uses_reversed_z_buffer = 0;
    int available_memory = 0;
};
// Naming the base links the chain: a walk that includes inherited members goes from the
// capabilities record through this struct to the common fields.
BOOST_DESCRIBE_STRUCT(DeviceSupportFields, (FirstCommonFields),
                      (supports_2d_array_textures, supports_32bits_index_buffer, supports_3d_render_textures,
                       supports_3d_textures, supports_async_compute, supports_async_gpu_readback, supports_audio,
                       supports_compute_shaders, supports_cubemap_array_textures, supports_graphics_fence,
                       supports_hardware_quad_topology, supports_instancing, supports_location_service,
                       supports_mip_streaming, supports_motion_vectors, supports_multisample_auto_resolve,
                       supports_multisampled_textures, supports_raw_shadow_depth_sampling,
                       supports_separated_render_targets_blend, supports_set_constant_buffer, supports_shadows,
                       supports_sparse_textures, supports_texture_wrap_mirror_once, uses_reversed_z_buffer,
                       available_memory))

/// The device that the game runs on.
struct StatisticEventCapabilities final : StatisticEvent<StatisticEventCapabilities, DeviceSupportFields> {
    // The second template argument above puts DeviceSupportFields between this record and the
    // common fields, so one object holds the whole device record.
    static constexpr StatisticEventKind Kind{"StatisticEventCapabilities", "capabilities"};

    std::string device_model;
    std::string device_type;
    std::string operating_system;
    int system_memory_size = 0;
    float battery_level = 0;
    std::string battery_status;
    int resolution_width = 0;
    int resolution_height = 0;
    std::string copy_texture_support;
    std::string device_name;
    std::string device_unique_identifier;
    // With 64 bits an unsigned 32-bit id such as 4294967295 keeps its value instead of turning
    // negative.
    std::int64_t graphics_device_id = 0;
    std::string graphics_device_name;
    std::string graphics_device_type;
    std::string graphics_device_vendor;
    std::int64_t graphics_device_vendor_id = 0;
    std::string graphics_device_version;
    std::int64_t graphics_memory_size = 0;
    int graphics_multi_threaded = 0;
    int graphics_shader_level = 0;
    int graphics_uv_starts_at_top = 0;
    int has_dynamic_uniform_array_indexing_in_fragment_shaders = 0;
    int has_hidden_surface_removal_on_gpu = 0;
    int has_mip_max_level = 0;
    std::int64_t max_cubemap_size = 0;
    std::int64_t max_texture_size = 0;
    int min_constant_buffer_offset_alignment = 0;
    std::string npot_support;
    std::string operating_system_family;
    int processor_count = 0;
    int processor_frequency = 0;
    std::string processor_type;
    int supported_render_target_count = 0;

    /// Also rids the texts that drivers report of the punctuation that the server cannot store.
    std::string GetPostData() const override;
};
// Lists the 33 members declared here and leaves the rest to the base. Each of the two lists has to
// stay within the limit of 52 when fields are added.
BOOST_DESCRIBE_STRUCT(StatisticEventCapabilities, (DeviceSupportFields),
                      (device_model, device_type, operating_system, system_memory_size, battery_level, battery_status,
                       resolution_width, resolution_height, copy_texture_support, device_name, device_unique_identifier,
                       graphics_device_id, graphics_device_name, graphics_device_type, graphics_device_vendor,
                       graphics_device_vendor_id, graphics_device_version, graphics_memory_size,
                       graphics_multi_threaded, graphics_shader_level, graphics_uv_starts_at_top,
                       has_dynamic_uniform_array_indexing_in_fragment_shaders, has_hidden_surface_removal_on_gpu,
                       has_mip_max_level, max_cubemap_size, max_texture_size, min_constant_buffer_offset_alignment,
                       npot_support, operating_system_family, processor_count, processor_frequency, processor_type,
                       supported_render_target_count))

} // namespace Ember
