#pragma once

#include "engine/render/texture.h"
#include "framework/singleton.h"

namespace vandrel {

/// Writes a picture to a file, always the same one, and offers it in the device's share dialog.
class LumorasNativeShare : public SingletonComponent<LumorasNativeShare> {
 public:
  /// With no texture it shares a screenshot.
  void ShareTexture(std::string title, std::string desc, std::string url, std::shared_ptr<const Texture> texture);
  void ShareScreenShot(std::string title, std::string desc, std::string url) {
    ShareTexture(title, desc, url, nullptr);
  }
  void Share(const std::string& title, const std::string& desc, const std::string& url, const std::string& imagePath);

 private:
  Routine WriteAndShare(std::string title, std::string desc, std::string url, std::shared_ptr<const Texture> texture);
};

}  // namespace vandrel
