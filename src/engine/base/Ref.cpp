/*
 * Throws the std::logic_error for a followed Ref that is empty or outdated, naming its pointer
 * type.
 */
#include "engine/base/Ref.h"

#include "engine/base/TypeName.h"

#include <stdexcept>

void ThrowEmptyRef(const std::type_info& pointerType)
{
    throw std::logic_error("Followed a reference that is empty or whose object is gone: " + TypeName(pointerType));
}
