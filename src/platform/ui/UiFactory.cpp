/*
 * Builds UI objects from a few shared steps. makeElement and makeStretched create a child in the
 * parent's scene, put it on the UI layer and give it a RectTransform; the other builders add
 * graphics and controls on top of that. Composite controls keep their background image and their
 * behaviour on one object, with labels and fills as stretched children that follow its size. The
 * returned references point to components owned by the scene's objects, so callers do not free
 * them.
 */
#include "platform/ui/UiFactory.h"

#include "platform/ui/EventSystem.h"

namespace platform::ui {

// Each byte is divided by 255: 0xFF8000 becomes about (1, 0.502, 0, 1). Bits above the lowest 24
// are ignored.
glm::vec4 rgb(unsigned hex) {
    return glm::vec4(static_cast<float>((hex >> 16) & 0xFF) / 255.0f, static_cast<float>((hex >> 8) & 0xFF) / 255.0f,
                     static_cast<float>(hex & 0xFF) / 255.0f, 1.0f);
}

// Alpha is the lowest byte here, so a six-digit colour passed by mistake would have its channels
// shifted: 0xFF8000 reads as red 0, green 1, blue 0.502, alpha 0.
glm::vec4 rgba(unsigned hex) {
    return glm::vec4(static_cast<float>((hex >> 24) & 0xFF) / 255.0f, static_cast<float>((hex >> 16) & 0xFF) / 255.0f,
                     static_cast<float>((hex >> 8) & 0xFF) / 255.0f, static_cast<float>(hex & 0xFF) / 255.0f);
}

GameObject& makeCanvas(Scene& scene, const std::string& name, int sortingOrder) {
    GameObject& obj = scene.createObject(name);
    obj.setLayer(5);  // "UI"
    Canvas* canvas = obj.addComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
    // Landscape phones differ in width, not in height: the layout keeps its 1080 units of height
    // and gains room at the sides on wider screens.
    canvas->matchWidthOrHeight = 1.0f;
    // The canvas object's rect() returns the canvas rectangle, so these anchors have no effect;
    // the component is there for children to find as their parent rectangle.
    obj.addComponent<RectTransform>();
    return obj;
}

GameObject& makeElement(GameObject& parent, const std::string& name, const Placement& at) {
    GameObject& obj = parent.scene().createObject(name, &parent.transform());
    obj.setLayer(5);
    obj.addComponent<RectTransform>()->place(at.anchor, at.position, at.size, at.pivot);
    return obj;
}

GameObject& makeStretched(GameObject& parent, const std::string& name, float inset) {
    GameObject& obj = parent.scene().createObject(name, &parent.transform());
    obj.setLayer(5);
    obj.addComponent<RectTransform>()->stretch(inset, inset, inset, inset);
    return obj;
}

Image& makeImage(GameObject& parent, const std::string& name, const Placement& at, glm::vec4 color,
                 const std::string& sprite, float cornerRadius) {
    GameObject& obj = makeElement(parent, name, at);
    Image* img = obj.addComponent<Image>();
    img->color = color;
    img->sprite = sprite;
    img->cornerRadius = cornerRadius;
    return *img;
}

Text& makeText(GameObject& parent, const std::string& name, const Placement& at, const std::string& text, int fontSize,
               glm::vec4 color, Text::Align align) {
    GameObject& obj = makeElement(parent, name, at);
    Text* t = obj.addComponent<Text>();
    t->setText(text);
    t->fontSize = fontSize;
    t->color = color;
    t->alignment = align;
    return *t;
}

Button& makeButton(GameObject& parent, const std::string& name, const Placement& at, const std::string& caption,
                   glm::vec4 color, std::function<void()> onClick, int fontSize) {
    Image& bg = makeImage(parent, name, at, color, "", 18.0f);
    Button* b = bg.gameObject().addComponent<Button>();
    b->targetGraphic = &bg;
    // An empty function is not added, so a button made without an action starts with no listeners.
    if (onClick) b->addListener(std::move(onClick));
    GameObject& label = makeStretched(bg.gameObject(), name + "Text");
    Text* t = label.addComponent<Text>();
    t->setText(caption);
    t->fontSize = fontSize;
    t->bold = true;
    return *b;
}

Slider& makeSlider(GameObject& parent, const std::string& name, const Placement& at, float min, float max,
                   glm::vec4 background, glm::vec4 fill) {
    // A radius of half the height gives the bar fully rounded ends; the fill below uses the same
    // one to match.
    Image& bg = makeImage(parent, name, at, background, "", at.size.y * 0.5f);
    Slider* s = bg.gameObject().addComponent<Slider>();
    s->minValue = min;
    s->maxValue = max;
    // The stored value starts at 0, which lies outside a range such as 5 to 10, so it is moved to
    // min once both ends are set. No listener exists yet, which is why fillAmount is set by hand
    // below.
    s->setValue(min);
    GameObject& fillObj = makeStretched(bg.gameObject(), name + "Fill", 0.0f);
    Image* f = fillObj.addComponent<Image>();
    f->color = fill;
    f->cornerRadius = at.size.y * 0.5f;
    // Presses must land on the background, which carries the Slider.
    f->raycastTarget = false;
    f->type = Image::Type::Filled;
    f->fillMethod = Image::FillMethod::Horizontal;
    f->fillAmount = 0.0f;
    s->fillRect = fillObj.getComponent<RectTransform>();
    s->targetGraphic = &bg;
    // The fill shows the value.
    Ref<Image> fillRef(f);
    // The raw slider pointer is held by the slider's own listener list. The fill is a separate
    // object that may be destroyed first, so it is held by a Ref and tested before use.
    s->onValueChanged.push_back([s, fillRef](float) {
        // The fill needs a fraction, not the raw value passed to listeners: 7.5 on a range of 5 to
        // 10 fills half the bar.
        if (fillRef) fillRef->setFillAmount(s->normalizedValue());
    });
    return *s;
}

InputField& makeInputField(GameObject& parent, const std::string& name, const Placement& at,
                           const std::string& placeholder, int fontSize) {
    Image& bg = makeImage(parent, name, at, rgb(0xFFFFFF), "", 14.0f);
    InputField* field = bg.gameObject().addComponent<InputField>();
    field->targetGraphic = &bg;
    field->characterLimit = 20;
    GameObject& textObj = makeStretched(bg.gameObject(), name + "Text", 16.0f);
    Text* text = textObj.addComponent<Text>();
    text->fontSize = fontSize;
    text->color = rgb(0x2B2118);
    text->alignment = Text::Align::MiddleLeft;
    // What the player types should appear as typed, not be read as markup.
    text->richText = false;
    GameObject& phObj = makeStretched(bg.gameObject(), name + "Placeholder", 16.0f);
    Text* ph = phObj.addComponent<Text>();
    ph->setText(placeholder);
    ph->fontSize = fontSize;
    // The same dark colour as the text, at 128 / 255, about half opacity.
    ph->color = rgba(0x2B211880);
    ph->alignment = Text::Align::MiddleLeft;
    // Linked last without a refresh: the field's text is still empty, which matches an empty label
    // and a visible placeholder.
    field->textComponent = text;
    field->placeholder = ph;
    return *field;
}

}  // namespace platform::ui
