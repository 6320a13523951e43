#pragma once
// The per-frame input record: left, right and jump, held in this frame and the previous one.

namespace gw {

class InputData {
 public:
  bool mCurrentInputLeft = false;
  bool mCurrentInputRight = false;
  bool mCurrentInputJump = false;
  bool mPrevInputLeft = false;
  bool mPrevInputRight = false;
  bool mPrevInputJump = false;

  void InitInputData() { *this = InputData{}; }
  void UpdateInput(bool left, bool right, bool jump) {
    mPrevInputLeft = mCurrentInputLeft;
    mPrevInputRight = mCurrentInputRight;
    mPrevInputJump = mCurrentInputJump;
    mCurrentInputLeft = left;
    mCurrentInputRight = right;
    mCurrentInputJump = jump;
  }

  bool IsHoldLeft() const { return mCurrentInputLeft; }
  bool IsHoldRight() const { return mCurrentInputRight; }
  bool IsHoldJump() const { return mCurrentInputJump; }
  bool IsDownLeft() const { return mCurrentInputLeft && !mPrevInputLeft; }
  bool IsDownRight() const { return mCurrentInputRight && !mPrevInputRight; }
  bool IsDownJump() const { return mCurrentInputJump && !mPrevInputJump; }
  bool IsUpLeft() const { return !mCurrentInputLeft && mPrevInputLeft; }
  bool IsUpRight() const { return !mCurrentInputRight && mPrevInputRight; }
  bool IsUpJump() const { return !mCurrentInputJump && mPrevInputJump; }
  // Nothing was held in the previous frame and something is held now.
  bool IsRespawnInput() const {
    return !mPrevInputLeft && !mPrevInputRight && !mPrevInputJump &&
           (mCurrentInputLeft || mCurrentInputRight || mCurrentInputJump);
  }
};

}  // namespace gw
