#pragma once
// Building a window's parts from its description: one walk over the parts in creation order, each handed
// to the front end's maker for its class, so that a front end says only how it makes each kind of part.
#include <cstddef>
#include <vector>

#include "form/description.h"

namespace form {

class PartFactory {
 public:
  virtual void MakeScrollBar(const PartDescription& part, const ScrollBarPart& bar) = 0;
  virtual void MakeButton(const PartDescription& part, const ButtonPart& button) = 0;
  virtual void MakeImage(const PartDescription& part, const ImagePart& image) = 0;
  virtual void MakeLabel(const PartDescription& part, const LabelPart& label) = 0;
  virtual void MakeEdit(const PartDescription& part, const EditPart& edit) = 0;

 protected:
  ~PartFactory() = default;
};

// Hands every part of the description to factory, in creation order.
void BuildParts(const FormDescription& description, PartFactory& factory);

// The parts that take the focus, as indices into description.parts, in their tab order.
std::vector<std::size_t> TabOrder(const FormDescription& description);

}  // namespace form
