/*
 * Registers a GStreamer device provider that lists one camera. GStreamer calls back into it step
 * by step: the provider's class set-up installs the probe, the probe creates the device, and the
 * device's class set-up installs the function that builds the pipeline.
 */
#include "TestCard.h"

#include <gst/gst.h>

namespace zepta {
namespace {

// What the device announces. The frames themselves come from the pipeline text, which is not
// derived from this list.
constexpr const char* FORMATS = "video/x-raw, format=YUY2, width=640, height=480, framerate=30/1;"
                                "video/x-raw, format=YUY2, width=1920, height=1080, framerate=5/1;"
                                "image/jpeg, width=1280, height=720, framerate=30/1";

void initDevice(gpointer deviceClass, gpointer /*data*/)
{
    // Reads the source anew at each call, so a test can change it between launches. TRUE gives the
    // bin outer pads for its unlinked ones, without which nothing could be linked to it.
    static_cast<GstDeviceClass*>(deviceClass)->create_element = [](GstDevice*, const gchar*) {
        return gst_parse_bin_from_description(TestCard::source.constData(), TRUE, nullptr);
    };
}

GList* probe(GstDeviceProvider* /*provider*/)
{
    // Static, because a type name can be registered only once while the probe may run repeatedly.
    static const GType type = g_type_register_static_simple(GST_TYPE_DEVICE, "TestCardDevice", sizeof(GstDeviceClass),
                                                            initDevice, sizeof(GstDevice), nullptr, {});
    GstCaps* caps = gst_caps_from_string(FORMATS);
    GstStructure* properties = gst_structure_from_string("card, device.path=card, is-default=true", nullptr);
    void* device = g_object_new(type, "display-name", "Test card", "device-class", "Video/Source", "caps", caps,
                                "properties", properties, nullptr);
    // The device holds its own copy and reference by now.
    gst_structure_free(properties);
    gst_caps_unref(caps);
    return g_list_append(nullptr, device);
}

void initProvider(gpointer providerClass, gpointer /*data*/)
{
    auto* provider = static_cast<GstDeviceProviderClass*>(providerClass);
    provider->probe = probe;
    gst_device_provider_class_set_static_metadata(provider, "Test card", "Source/Video", "Films a test card", "ZEPTA");
}

} // namespace

void TestCard::plugIn()
{
    gst_init(nullptr, nullptr);
    const GType type =
        g_type_register_static_simple(GST_TYPE_DEVICE_PROVIDER, "TestCardProvider", sizeof(GstDeviceProviderClass),
                                      initProvider, sizeof(GstDeviceProvider), nullptr, {});
    gst_device_provider_register(nullptr, "testcard", GST_RANK_PRIMARY, type);
}

} // namespace zepta
