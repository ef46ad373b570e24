// Settings of one Daring Fireball processor: the decorator, safe mode, fence and profile switches and the
// optional output hooks. Owns the decorator and the hooks.
#pragma once

#include "markdown/decorator.h"

#include <memory>

namespace markdown {

// Safe mode comes from the constructor. The other switches start with fence spaces allowed and the
// extended profile and panic mode off, and there are no hooks.
class TConfiguration {
public:
    explicit TConfiguration(bool safe);

    // The constructor always makes a decorator, so this reference stays valid.
    TDecorator& decorator() const { return *Fdecorator; }
    bool safeMode() const { return FsafeMode; }
    void setSafeMode(bool v) { FsafeMode = v; }
    bool allowSpacesInFencedDelimiters() const { return FallowSpacesInFencedDelimiters; }
    void setAllowSpacesInFencedDelimiters(bool v) { FallowSpacesInFencedDelimiters = v; }
    bool forceExtendedProfile() const { return FforceExtendedProfile; }
    void setForceExtendedProfile(bool v) { FforceExtendedProfile = v; }
    // Null until a hook is set. The configuration keeps ownership, so the pointer stays valid only
    // until the hook is replaced.
    TBlockEmitter* codeBlockEmitter() const { return FcodeBlockEmitter.get(); }
    void setCodeBlockEmitter(std::unique_ptr<TBlockEmitter> e) { FcodeBlockEmitter = std::move(e); }
    // In panic mode the line reader takes each "<" as "&lt;".
    bool panicMode() const { return FpanicMode; }
    void setPanicMode(bool v) { FpanicMode = v; }
    TSpanEmitter* specialLinkEmitter() const { return FspecialLinkEmitter.get(); }
    void setSpecialLinkEmitter(std::unique_ptr<TSpanEmitter> e) { FspecialLinkEmitter = std::move(e); }

private:
    std::unique_ptr<TDecorator> Fdecorator;
    bool FsafeMode;
    bool FallowSpacesInFencedDelimiters = true;
    bool FforceExtendedProfile = false;
    std::unique_ptr<TBlockEmitter> FcodeBlockEmitter;
    bool FpanicMode = false;
    std::unique_ptr<TSpanEmitter> FspecialLinkEmitter;
};

} // namespace markdown
