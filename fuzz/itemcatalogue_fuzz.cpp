// The item catalogue: any bytes as the data asset ItemsCollection.json (see CatalogueFuzz.h).
#include <cstddef>
#include <cstdint>

#include "CatalogueFuzz.h"
#include "village/Items.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    return fuzz::catalogueInput<ItemsCollection>(
        bytes, "ItemsCollection", [] { Items::LoadItems(); }, Items::items);
}
