/*
 * Converts one seat's record to and from JSON, with the seat number as the entry's key. The
 * optional doll code list decides whether a record can be stored: ToJson gives an empty node
 * without it. Records meant for saving therefore start from Empty or from a stored seat that had
 * the list.
 */
#include "game/core/SaveCustomerInfo.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/core/SaveRecordJson.h"

namespace game {

SaveCustomerInfo SaveCustomerInfo::Empty() {
  SaveCustomerInfo info;
  // A default-built record has no list at all, which ToJson refuses; ten zeros make an empty seat
  // storable.
  info.m_iDollCodes = std::vector<int>(kDollCodes, 0);
  return info;
}

JsonNode SaveCustomerInfo::ToJson(int seat) const {
  if (!m_iDollCodes) return {};
  JsonNode record = JsonNode::Object();
  record.Set("Customer", JsonNode(m_iCustomer));
  record.Set("State", JsonNode(m_strState));
  record.Set("DeltaTime", JsonNode(m_fTimeDelta));
  record.Set("OrderCode", JsonNode(m_iOrderCode));
  record.Set("CupCode", JsonNode(m_iCupCode));
  record.Set("TeaCode", JsonNode(m_iTeaCode));
  record.Set("MenuPrice", JsonNode(m_iMenuPrice));
  record.Set("DollSlotCode", JsonNode(m_strDollSlotCode));
  record.Set("DollName", JsonNode(m_strDollName));
  record.Set("DollCodes", SaveRecordJson::Codes(*m_iDollCodes));
  return SaveRecordJson::Entry(std::to_string(seat), record);
}

SaveCustomerInfo SaveCustomerInfo::FromJson(int seat, const JsonNode& stored) {
  SaveCustomerInfo info;
  info.m_iCustomer = stored["Customer"].AsInt();
  info.m_strState = stored["State"].Value();
  info.m_fTimeDelta = stored["DeltaTime"].AsFloat();
  info.m_iOrderCode = stored["OrderCode"].AsInt();
  info.m_iCupCode = stored["CupCode"].AsInt();
  info.m_iTeaCode = stored["TeaCode"].AsInt();
  info.m_iMenuPrice = stored.HasKey("MenuPrice") ? stored["MenuPrice"].AsInt() : 0;
  info.m_strDollSlotCode = stored["DollSlotCode"].Value();
  info.m_strDollName = stored["DollName"].Value();
  if (stored.HasKey("DollCodes")) {
    // Starting from ten zeros pads a short list: a stored [4, 7] becomes 4, 7 and eight zeros, so
    // a list that is present has exactly kDollCodes entries after reading.
    std::vector<int> codes(kDollCodes, 0);
    const std::vector<int> kept = SaveRecordJson::Ints(stored["DollCodes"]);
    if (kept.size() > codes.size()) {
      engine::Log::Warning("SaveManager: seat " + std::to_string(seat) + " holds " + std::to_string(kept.size()) +
                           " doll codes; the first 10 are read");
    }
    // The smaller size bounds the copy: with 12 stored codes it takes 10 and cannot write past the
    // end of codes.
    std::copy_n(kept.begin(), std::min(kept.size(), codes.size()), codes.begin());
    info.m_iDollCodes = std::move(codes);
  }
  // The seat number is not kept in the record; the caller has to pass it again to ToJson.
  return info;
}

}  // namespace game
