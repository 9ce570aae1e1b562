#pragma once

namespace game {

// The two fallback chains of seven links, in order. A link reaches the next
// one only through its class-wide registered wrapper; when that wrapper is
// gone (never made, or its object destroyed) nothing is called and the call
// goes no further down the chain.
//
//  link | interstitial            | rewarded video
//  1    | FacebookAdManagerInt    | FacebookadManagervideo
//  2    | FacebookAdManagerInt1   | FacebookadManagervideo1
//  3    | AdmobInt                | AdmobVdo
//  4    | AdmobInt1               | AdmobVdo1
//  5    | Adxint                  | Adxvdo
//  6    | Adxint1                 | Adxvdo1
//  7    | VistraIntAds            | VistraVideoAds
class AdChain {
 public:
  static constexpr int kLinks = 7;
  // The show step of that link; links past 7 end the chain.
  static void ShowInterstitial(int link);
  static void ShowRewarded(int link);
};

}  // namespace game
