# NDK build of the game's native library (not built on the desktop machines). The imported modules
# (SDL2 and its image, font and mixer libraries, libpng, which decodes the pictures, pugixml,
# RapidJSON's headers) come from NDK_MODULE_PATH.
LOCAL_PATH := $(call my-dir)
ROOT := $(LOCAL_PATH)/../..

include $(CLEAR_VARS)
LOCAL_MODULE := snugglepawsgala
LOCAL_CPP_FEATURES := rtti exceptions
LOCAL_C_INCLUDES := $(ROOT)
LOCAL_SRC_FILES := \
    $(wildcard $(ROOT)/engine/*/*.cpp) \
    $(wildcard $(ROOT)/skeleton/*.cpp) \
    $(wildcard $(ROOT)/platform/java/*.cpp) \
    $(wildcard $(ROOT)/Classes/*.cpp) \
    AndroidLogSink.cpp JniEntryPoints.cpp NativeGame.cpp
LOCAL_CFLAGS := -Wall -Wextra
LOCAL_LDLIBS := -llog -landroid -lz -lGLESv2
LOCAL_SHARED_LIBRARIES := SDL2 SDL2_image SDL2_ttf SDL2_mixer
LOCAL_STATIC_LIBRARIES := png pugixml
LOCAL_HEADER_LIBRARIES := rapidjson
include $(BUILD_SHARED_LIBRARY)

$(call import-module,SDL2)
$(call import-module,SDL2_image)
$(call import-module,SDL2_ttf)
$(call import-module,SDL2_mixer)
$(call import-module,libpng)
$(call import-module,pugixml)
$(call import-module,rapidjson)
