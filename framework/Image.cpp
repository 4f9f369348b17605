// Image.cpp: the outer image object over its ImageImpl.
#include "framework/Image.h"

#include "framework/ImageImpl.h"

Image::Image(const char* name) : impl_(new ImageImpl(name)) {}

Image::Image() = default;

Image::~Image() { delete impl_; }

int Image::GetWidth() { return impl_ ? impl_->GetWidth() : 0; }

int Image::GetHeight() { return impl_ ? impl_->GetHeight() : 0; }

bool Image::HasAlpha() { return impl_ && impl_->isAlpha; }
