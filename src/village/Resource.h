#pragma once
// The player's three resources and the names the catalogue's products and the windows give them.
#include <array>
#include <optional>
#include <string_view>

namespace village {

// One of the player's three resources.
enum class Resource { Gold, Elixir, Diamond };

// The three in the order the windows list them.
inline constexpr std::array kResources{Resource::Gold, Resource::Elixir, Resource::Diamond};

// The name a catalogue's product and the windows use ("gold", "elixir", "diamond").
std::string_view resourceName(Resource resource);
// The resource of a product's name; nothing for a name that is none of the three.
std::optional<Resource> resourceNamed(std::string_view name);

}  // namespace village
