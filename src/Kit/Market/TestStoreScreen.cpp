#include "Kit/Market/TestStoreScreen.h"

#include "Platform/Scene/Scene.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UIRect.h"
#include "Theme/Metrics.h"
#include "Theme/Palette.h"
#include "Theme/Popup.h"
#include "Theme/PopupTransition.h"
#include "Theme/Shapes.h"

namespace Casual::Market {

namespace {
constexpr const char* kOwner = "TestStore";
}  // namespace

TestStoreScreen& TestStoreScreen::Shared() {
    static TestStoreScreen screen;
    return screen;
}

Node& TestStoreScreen::Canvas() {
    // Asks the handle rather than a flag, so the canvas is made again if its node has gone.
    if (Node* canvas = _canvas.Get()) return *canvas;
    Node& root = SceneManager::CreateNode("TestStore");
    root.Add<UIRect>();
    // The global qualifier is needed: inside this class, plain Canvas names the method.
    root.Add<::Canvas>().sortOrder = kSortOrder;
    root.Add<CanvasScaler>();
    SceneManager::Survive(root);
    _canvas = root;
    return root;
}

void TestStoreScreen::Open(const StoreProduct& product, std::function<void(bool confirmed)> answer) {
    Close();
    // The builder moves the answer out, so it can run only once per Open.
    _sheet = &SceneManager::Instantiate([&](Node& root) { BuildSheet(root, product, std::move(answer)); }, &Canvas(),
                                        "TestStoreSheet");
}

void TestStoreScreen::BuildSheet(Node& root, const StoreProduct& product, std::function<void(bool)> answer) {
    root.Add<UIRect>().Stretch();
    Node& card = UIRect::Create(root, kOwner).node();
    auto popup = Theme::Popup(card, "TestStore.Title");
    popup.body.Icon("shop", Size::Hero);
    Text* name = popup.body.Text(TextStyle::Reward, {}, "product");
    // A product without a title is named by its id, so the sheet does not show a blank name.
    name->SetText(product.title.empty() ? product.id : product.title);
    popup.body.Text(TextStyle::Body, "TestStore.Message");
    popup.body.Text(TextStyle::Caption, {}, "productId")->SetText(product.id);
    Button* confirm = popup.body.Button("TestStore.Confirm", ButtonStyle::Primary, "confirm");
    Button* cancel = popup.body.Button("TestStore.Cancel", ButtonStyle::Danger, "cancel");
    auto shared = std::make_shared<std::function<void(bool)>>(std::move(answer));
    // Each answers once: the first press closes the sheet, and with it the other button.
    confirm->onClick.AddListener(*confirm, [shared] {
        // Emptied before the call, so a second press, or one set off by the answer itself, finds
        // nothing to call.
        if (auto call = std::exchange(*shared, nullptr)) call(true);
    });
    cancel->onClick.AddListener(*cancel, [shared] {
        if (auto call = std::exchange(*shared, nullptr)) call(false);
    });
    card.Get<Theme::PopupTransition>()->playOnEnable = true;
}

void TestStoreScreen::Close() {
    if (Node* open = _sheet.Get()) Destroy(*open);
    _sheet = nullptr;
}

}  // namespace Casual::Market
