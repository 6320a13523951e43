#pragma once
// Scratch values shared between the menus for one run; never saved.

namespace gw {

struct ShareData {
  // The menu panel re-applies the colour set at its next frame and then clears this.
  bool mMenuPanelColorRefleshFlg = true;
  // The total star count as a menu board last computed it; the clear board compares the new
  // total with it to find what was unlocked.
  int mCacheTotalStarNum = 0;
  // The area the slime is in, copied by the world after every area change.
  int mCurrentAreaX = 0;
  int mCurrentAreaY = 0;

  void InitShareData() { *this = ShareData{}; }
};

}  // namespace gw
