#include "assets/windows1250.h"

#include "core/text/code_page_1250.h"

namespace veltoro {

Windows1250::Windows1250() : table_(code_page_1250) {}

}  // namespace veltoro
