/*
 * Subscribes a click sound to the button found on the node at construction; without a button it
 * does nothing.
 */
#include "Core/Sound/SoundButton.h"

#include "Core/Sound/ISoundManager.h"
#include "Engine/Scene/Node.h"
#include "Engine/Ui/Button.h"

namespace Ember {

SoundButton::SoundButton(Node& node, ISoundManager& sound) : Component(node) {
    if (const auto* button = node.Find<Button>())
        Keep(button->Clicked.Subscribe([&sound] { sound.Play(AudioClipType::Sound_Button_02); }));
}

} // namespace Ember
