#pragma once
// The fixed values of a build: the links the game opens or shares and the advertising ids.
// They live here and nowhere else. Each can be replaced when the build is configured with a
// definition of the macro named beside it, e.g.
//   cmake ... -DCMAKE_CXX_FLAGS='-DGW_STORE_URL=\"https://example.org/goopwell\"'
// A build for iOS defines GW_AD_PLATFORM_IOS; every other build (Android and the desktop)
// uses the Android advertising values.

#ifndef GW_STORE_URL
#define GW_STORE_URL "https://play.google.com/store/apps/details?id=com.tarnvick.goopwell"
#endif
#ifndef GW_SHORT_URL
#define GW_SHORT_URL "https://tarnvick.net/goopwell"
#endif
#ifndef GW_FOLLOW_URL
#define GW_FOLLOW_URL "https://twitter.com/tarnvick"
#endif
#ifndef GW_HOME_URL
#define GW_HOME_URL "https://tarnvick.net"
#endif

#ifndef GW_ANDROID_BANNER_ID
#define GW_ANDROID_BANNER_ID "goopwell-local/android/banner"
#endif
#ifndef GW_ANDROID_INTERSTITIAL_ID
#define GW_ANDROID_INTERSTITIAL_ID "goopwell-local/android/interstitial"
#endif
#ifndef GW_ANDROID_TEST_DEVICE_ID
#define GW_ANDROID_TEST_DEVICE_ID "GOOPWELL-ANDROID-TEST-DEVICE"
#endif
#ifndef GW_IOS_BANNER_ID
#define GW_IOS_BANNER_ID "goopwell-local/ios/banner"
#endif
#ifndef GW_IOS_INTERSTITIAL_ID
#define GW_IOS_INTERSTITIAL_ID "goopwell-local/ios/interstitial"
#endif
#ifndef GW_IOS_TEST_DEVICE_ID
#define GW_IOS_TEST_DEVICE_ID "GOOPWELL-IOS-TEST-DEVICE"
#endif

// 0 builds a game whose advertising is off from the start (as with --no-ads).
#ifndef GW_ADS_ENABLED
#define GW_ADS_ENABLED 1
#endif

namespace gw {

struct BuildSettings {
  // The game's store page (reviews), a short link that leads there (shared texts) and the
  // developer's follow page on the social network.
  static constexpr const char* STORE_URL = GW_STORE_URL;
  static constexpr const char* SHORT_URL = GW_SHORT_URL;
  static constexpr const char* FOLLOW_URL = GW_FOLLOW_URL;
  // The developer's own site.
  static constexpr const char* HOME_URL = GW_HOME_URL;

  static constexpr const char* ANDROID_BANNER_ID = GW_ANDROID_BANNER_ID;
  static constexpr const char* ANDROID_INTERSTITIAL_ID = GW_ANDROID_INTERSTITIAL_ID;
  static constexpr const char* ANDROID_TEST_DEVICE_ID = GW_ANDROID_TEST_DEVICE_ID;
  static constexpr const char* IOS_BANNER_ID = GW_IOS_BANNER_ID;
  static constexpr const char* IOS_INTERSTITIAL_ID = GW_IOS_INTERSTITIAL_ID;
  static constexpr const char* IOS_TEST_DEVICE_ID = GW_IOS_TEST_DEVICE_ID;

#ifdef GW_AD_PLATFORM_IOS
  static constexpr bool AD_PLATFORM_IOS = true;
#else
  static constexpr bool AD_PLATFORM_IOS = false;
#endif

  static constexpr bool ADS_ENABLED = GW_ADS_ENABLED != 0;
};

}  // namespace gw
