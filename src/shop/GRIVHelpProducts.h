#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace orv {

class Text;

// The shop's help popup: the description of one product.
class GRIVHelpProducts : public Component {
 public:
  Ref<Text> _txtDescriptions;

  // The description of the product table's entry.
  void ChangeTextDescription(int indexProducts);
};

}  // namespace orv
