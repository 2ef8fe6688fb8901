#pragma once
// Fills the text widget on its object with the text of a key when the object
// starts, in the language of the run and its font. Set up in the templates.
#include <string>

#include "engine/Component.h"

class LocalText : public engine::Component {
 public:
  std::string TextNumber;  // the key to show
  std::string SubText;     // the argument for a "{0}" placeholder; "" for none
  std::string PlusText;    // appended after the text
  bool ReturnFalse = false;  // leave the widget alone at start
  bool NoneFont = false;     // keep the widget's own font

  // Shows `key` in the current language (code "") or in the language `code`,
  // with that language's font.
  void Init(const std::string& key, const std::string& code);
  std::string FontCheck() const;
  std::string FontCheck_Text() const;

 protected:
  void Start() override;
};
