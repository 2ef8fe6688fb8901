#pragma once
// The first-start download of the asset labels "Material", "Texture", "Skill"
// and "Sound".
class Addressable_Manager {
 public:
  // Checks what is left to download. Every asset ships with the game for now,
  // so nothing is: the hand-over to the rest of the start-up follows on the
  // next frame, as it would once the size queries had answered.
  void Init();
};
