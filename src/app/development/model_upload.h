// A development aid that tries the database: stores one sample user and prints the name of every one stored.
#pragma once

#include "platform/core/scene_object.h"

namespace morvane {

class Model_Upload : public SceneObject {
 private:
  void Start() override;
};

}  // namespace morvane
