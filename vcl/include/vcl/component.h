// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TObject and TComponent: the base of every control and form. A component has an owner that
// frees it, a name by which the owner finds it, and a Tag for the program's own use.

#include <cstdint>
#include <string>
#include <vector>

namespace vcl {

class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;
};

class TComponent : public TObject {
public:
    // The new component belongs to owner (when given), which frees it when it is freed itself.
    explicit TComponent(TComponent* owner);
    ~TComponent() override;

    TComponent* Owner() const { return owner_; }
    const std::string& Name() const { return name_; }
    virtual void SetName(const std::string& name);
    std::int32_t Tag() const { return tag_; }
    void SetTag(std::int32_t tag) { tag_ = tag; }

    int ComponentCount() const { return int(components_.size()); }
    TComponent* Components(int index) const { return components_.at(std::size_t(index)); }
    // The owned component with this name (compared without regard to case), or nullptr.
    TComponent* FindComponent(const std::string& name) const;

protected:
    // Frees every owned component, the last created first.
    void DestroyComponents();

private:
    TComponent* owner_ = nullptr;
    std::string name_;
    std::int32_t tag_ = 0;
    std::vector<TComponent*> components_;  // owned
};

}  // namespace vcl
