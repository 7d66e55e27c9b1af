/*
 * Falls back to the working directory when the platform names no roaming folder.
 */
#include "core/product.h"

#include "platform/folders.h"

namespace qm {

fs::path settings_dir() {
    return platform::roaming_data_folder().value_or(".") / product_folder_name;
}

}  // namespace qm
