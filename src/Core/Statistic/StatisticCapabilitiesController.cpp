#include "Core/Statistic/StatisticCapabilitiesController.h"

#include "Core/Statistic/IStatisticController.h"
#include "Core/Statistic/StatisticDataAccess.h"
#include "Core/Statistic/StatisticEvents.h"
#include "Engine/Platform/Device.h"

namespace Ember {
namespace {

void Describe(StatisticEventCapabilities& record, const DeviceFacts& device) {
    record.device_model = device.Model;
    record.device_type = device.Type;
    record.device_name = device.Name;
    record.operating_system = device.OperatingSystem;
    record.operating_system_family = device.OperatingSystemFamily;
    record.system_memory_size = device.MemoryMegabytes;
    record.battery_level = device.BatteryLevel;
    record.battery_status = device.BatteryStatus;
    record.resolution_width = device.ScreenWidth;
    record.resolution_height = device.ScreenHeight;
    record.processor_count = device.ProcessorCount;
    record.processor_frequency = device.ProcessorMegahertz;
    record.processor_type = device.Processor;
    record.supports_audio = device.HasAudio;
}

// A feature counts as supported when the level of the graphics interface guarantees it. The other flags stay 0.
void Describe(StatisticEventCapabilities& record, const GraphicsFacts& graphics) {
    record.graphics_device_name = graphics.Name;
    record.graphics_device_type = graphics.Interface;
    record.graphics_device_vendor = graphics.Vendor;
    record.graphics_device_version = graphics.Version;
    record.graphics_shader_level = graphics.ApiLevel;
    record.max_cubemap_size = graphics.MaxCubemapSize;
    record.max_texture_size = graphics.MaxTextureSize;
    record.min_constant_buffer_offset_alignment = graphics.UniformBufferAlignment;
    record.supported_render_target_count = graphics.RenderTargetCount;

    const bool basic = graphics.ApiLevel >= 30;
    record.npot_support = basic ? "Full" : "None";
    record.has_dynamic_uniform_array_indexing_in_fragment_shaders = basic;
    record.has_mip_max_level = basic;
    record.supports_2d_array_textures = basic;
    record.supports_32bits_index_buffer = basic;
    record.supports_3d_render_textures = basic;
    record.supports_3d_textures = basic;
    record.supports_async_gpu_readback = basic;
    record.supports_graphics_fence = basic;
    record.supports_instancing = basic;
    record.supports_raw_shadow_depth_sampling = basic;
    record.supports_set_constant_buffer = basic;
    record.supports_shadows = basic;

    record.supports_compute_shaders = graphics.ApiLevel >= 31;
    record.supports_multisampled_textures = graphics.ApiLevel >= 31;

    const bool extended = graphics.ApiLevel >= 32;
    record.copy_texture_support = extended ? "Basic" : "None";
    record.supports_cubemap_array_textures = extended;
    record.supports_separated_render_targets_blend = extended;
}

} // namespace

void StatisticCapabilitiesController::SendCapabilities() {
    auto record = NewRecord<StatisticEventCapabilities>(IncrementEvent());
    Describe(*record, _device.Facts());
    Describe(*record, _device.Graphics());
    record->device_unique_identifier = _statistics.Data.GetDeviceIdentifier();
    _statistics.Controller.SendEvent(std::move(record));
}

} // namespace Ember
