#pragma once
// What a modal dialog needs of the object it answers through: a writable
// Id. The dialog return object and the shapes (handed to the naming dialog)
// implement it.

#include <cstdint>

class IdHolder { public: virtual ~IdHolder() = default; virtual int32_t Id() const = 0; virtual void SetId(int32_t) = 0; };
