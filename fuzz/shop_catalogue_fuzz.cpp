// The shop's weapons and skins (catalogue/shop.json).

#include "economy/shop_catalogue.h"
#include "fuzz_json.h"

DUELHALL_FUZZ_ASSET(dh::ShopCatalogue)
