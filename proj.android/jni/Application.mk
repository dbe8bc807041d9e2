APP_ABI := armeabi-v7a arm64-v8a x86_64
APP_PLATFORM := android-21
APP_STL := c++_shared
APP_CPPFLAGS := -std=c++17 -frtti -fexceptions
