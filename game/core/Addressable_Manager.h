#pragma once
// The first-start download of the asset labels "Material", "Texture", "Skill"
// and "Sound". Init asks how much each label still needs; when every answer
// is in, it opens the download panel, or hands over to the rest of the
// start-up when nothing is left. The root manager runs the download itself,
// one label after another (Base_Manager::OnClick_BundleDown).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace services {
class BundleDownload;
}

class Addressable_Manager {
 public:
  bool GetDownload = false;
  std::array<std::string, 4> strings{"Material", "Texture", "Skill", "Sound"};
  std::shared_ptr<services::BundleDownload> downHandle;
  int DataAcount = 0;
  int64_t DataValue = 0;
  float Percentage = 0;
  std::vector<std::string> Labelnames;

  void Init();
  void DataDownload();

 private:
  void On_Size(const std::string& label, int64_t bytes, const std::string& error);
  size_t answered_ = 0;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};
