// The component types of this folder, registered in a fixed order.
#include "engine/EngineTypes.h"
#include "engine/core/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

// Each UI component type is entered in the shared type registry under a string name equal to its
// class name. Base types are registered ahead of the types that name them as their base, so keep
// that order when adding one.
void RegisterUiTypes() {
  auto& r = TypeRegistry::Instance();
  r.Register<RectTransform>("RectTransform");
  r.Register<Canvas>("Canvas");
  r.Register<CanvasGroup>("CanvasGroup");
  r.Register<Graphic>("Graphic");
  // The second type argument states the base class, as Image derives from Graphic.
  r.Register<Text, Graphic>("Text");
  r.Register<Image, Graphic>("Image");
  r.Register<Outline>("Outline");
  r.Register<Selectable>("Selectable");
  r.Register<Button, Selectable>("Button");
  r.Register<Toggle, Selectable>("Toggle");
  r.Register<Slider, Selectable>("Slider");
  r.Register<Scrollbar, Selectable>("Scrollbar");
  r.Register<Dropdown, Selectable>("Dropdown");
  r.Register<EventTrigger>("EventTrigger");
}

}  // namespace engine
