#include "ads/BtnList.h"

#include <algorithm>

BtnList::BtnList(ADType ListName) : name(ADTypeName(ListName)), m_adType(ListName) {}

bool BtnList::Contains(std::string_view btn_name) const {
    return std::find(按钮列表.begin(), 按钮列表.end(), btn_name) != 按钮列表.end();
}

void BtnList::Add(std::string btn_name) { 按钮列表.push_back(std::move(btn_name)); }

void BtnList::Remove(std::string_view btn_name) {
    const auto it = std::find(按钮列表.begin(), 按钮列表.end(), btn_name);
    if (it != 按钮列表.end()) 按钮列表.erase(it);
}
